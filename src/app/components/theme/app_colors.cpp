/*
 * Holds the two fixed palettes and works on them through Qt's property system instead of naming
 * each colour. lerp blends two palettes by having lerpGadget walk the declared properties, group
 * by group, down to single colours that mix blends. role follows the same property tree by name,
 * one dotted part at a time. Both therefore reach just the members that have a Q_PROPERTY in the
 * header.
 */
#include "components/theme/app_colors.h"

#include <QMetaProperty>

namespace tavrimo {

namespace {

// Reads 0xAARRGGBB with its alpha; the QColor constructor that takes a QRgb would drop it and make
// the scrims opaque.
QColor c(QRgb argb)
{
    return QColor::fromRgba(argb);
}

// Blends each channel, alpha included, on its own in a straight line. Halfway between the two
// primaries, red goes from 50 (0x32) towards 83 (0x53) and lands at about 66.5 of 255.
QColor mix(const QColor &from, const QColor &to, double t)
{
    const auto channel = [t](float a, float b) { return a + (b - a) * float(t); };
    return QColor::fromRgbF(channel(from.redF(), to.redF()), channel(from.greenF(), to.greenF()),
                            channel(from.blueF(), to.blueF()), channel(from.alphaF(), to.alphaF()));
}

// Walks a gadget's properties: colours are mixed, nested gadgets are walked in turn.
void lerpGadget(const QMetaObject *meta, const void *from, const void *to, void *out, double t)
{
    // Starting at propertyOffset leaves out properties inherited from a base gadget.
    for (int i = meta->propertyOffset(); i < meta->propertyCount(); ++i) {
        const QMetaProperty property = meta->property(i);
        // The three pointers must point to objects of the type meta describes, as reads and writes
        // go through them untyped.
        const QVariant a = property.readOnGadget(from);
        const QVariant b = property.readOnGadget(to);
        if (property.metaType() == QMetaType::fromType<QColor>()) {
            property.writeOnGadget(out, mix(a.value<QColor>(), b.value<QColor>(), t));
            continue;
        }
        // A group is read out as a copy, so its blend is built in nested and written back whole;
        // changing nested alone would not reach out. Its data() detaches from a, which leaves the
        // start colours intact while they are read.
        QVariant nested = a;
        // A property that is not a QColor is taken to be a gadget. Another type, such as a number,
        // has no meta-object to walk, so adding one needs a branch of its own first.
        lerpGadget(property.metaType().metaObject(), a.constData(), b.constData(), nested.data(), t);
        property.writeOnGadget(out, nested);
    }
}

} // namespace

// One shared object, built on the first call and alive until the program ends, so callers may keep
// the reference.
const AppColors &AppColors::light()
{
    // Designated initialisers have to follow the order of declaration in the header. A role left
    // out would still compile and hold an invalid colour, so a new one needs a value here and in
    // dark().
    static const AppColors palette{
        .primary = c(0xFF3296DC),
        .appBar = c(0xFF3296DC),
        .accent = c(0xFFFEB969),
        .additional = {.lightGreen = c(0xFFA4F2BF),
                       .lightBlue = c(0xFFD9F0FF),
                       .lightYellow = c(0xFFFFEDBF),
                       .red = c(0xFFF87A71),
                       .blue = c(0xFF6FBBF0),
                       .green = c(0xFF52D399),
                       .grey = c(0xFFBDBDBD),
                       .beige = c(0xFFD7CFC7)},
        .background = {.page = c(0xFFF8F8F8),
                       .card = c(0xFFFFFFFF),
                       .divider = c(0xFFECECEC),
                       .dialog = c(0xFFF8F8F8),
                       .scrim = c(0x61000000),
                       .disabled = c(0xFFBDBDBD),
                       .success = c(0xFFD8F4E8),
                       .error = c(0xFFFFDEDE),
                       .info = c(0xFFF3FAFF),
                       .searchPill = c(0xFFFFFFFF),
                       .imageViewer = c(0xF0000000),
                       .imagePlaceholder = c(0xFFEEEEEE),
                       .loadingOverlay = c(0x66000000),
                       .loadingShadow = c(0xFF60A433)},
        .text = {.primary = c(0xFF000000),
                 .secondary = c(0xFF272727),
                 .hint = c(0xFF8E8E93),
                 .link = c(0xFF006DB9),
                 .onPrimary = c(0xFFFFFFFF),
                 .error = c(0xFFEB5757),
                 .success = c(0xFF219653),
                 .highlight = c(0x333296DC),
                 .searchPill = c(0xDD000000),
                 .contentLink = c(0xFF2196F3),
                 .imageFailure = c(0xFF1C1C1E)},
        .resultsScreen = {.text = c(0xFFFFFFFF),
                          .cardText = c(0xFF272727),
                          .buttonContent = c(0xFF006DB9),
                          .buttonBackground = c(0xFFFFFFFF),
                          .cardBackground = c(0xFFD9F0FF),
                          .deepBlue = c(0xFF1F78DE),
                          .gradientTop = c(0xFF0163D6),
                          .gradientBottom = c(0xFF2FA9FF),
                          .divider = c(0xFF2AA7FE),
                          .waves = c(0xFF002EA3),
                          .chartPink = c(0xFFED9FBD),
                          .chartRed = c(0xFFFF6364),
                          .chartRedFill = c(0x80FFC1C6),
                          .chartYellow = c(0xFFEEE96B),
                          .chartOrange = c(0xFFFEB24B),
                          .chartYellowFill = c(0x80FFF597),
                          .chartTeal = c(0xFF6BF6DD),
                          .chartGreen = c(0xFF41E171),
                          .chartGreenFill = c(0x8041E171)},
        .bottomBar = {.background = c(0xFFFDFDFD),
                      .selectedLabel = c(0xFF34739F),
                      .indicator = c(0xFFC3E5FC),
                      .selectedIcon = c(0xFF34739F)},
        .streak = {.counterText = c(0xFF272727),
                   .blue = c(0xFF006DB9),
                   .ink = c(0xFF000000),
                   .inkAlt = c(0xFF000000),
                   .emptyDayText = c(0xFF000000)},
        .startupError = {.background = c(0xFFF3F5F9),
                         .title = c(0xFF1B1D21),
                         .message = c(0xFF3A3F47),
                         .folder = c(0xFF5E6570),
                         .details = c(0xFF8A909A)},
    };
    return palette;
}

// Fills the same roles as light(). Roles the header calls fixed must carry the same value in both,
// or they would shift when lerp blends one palette into the other.
const AppColors &AppColors::dark()
{
    // The first two digits are alpha: the scrim here has 0x99, 153 of 255 or 60%, against 0x61,
    // about 38%, in light().
    static const AppColors palette{
        .primary = c(0xFF53AAE7),
        .appBar = c(0xFF003255),
        .accent = c(0xFFF2A64E),
        .additional = {.lightGreen = c(0xFFA4F2BF),
                       .lightBlue = c(0xFFBDE4FF),
                       .lightYellow = c(0xFFFFE8AD),
                       .red = c(0xFFF87A71),
                       .blue = c(0xFF5CA0D0),
                       .green = c(0xFF52D399),
                       .grey = c(0xFFE0E0E0),
                       .beige = c(0xFFE1CFBE)},
        .background = {.page = c(0xFF0F0F0F),
                       .card = c(0xFF1C1C1E),
                       .divider = c(0xFF404040),
                       .dialog = c(0xFF3A3A3A),
                       .scrim = c(0x99343434),
                       .disabled = c(0xFF727272),
                       .success = c(0xFF22382E),
                       .error = c(0xFF37211F),
                       .info = c(0xFF202B3D),
                       .searchPill = c(0xFFFFFFFF),
                       .imageViewer = c(0xF0000000),
                       .imagePlaceholder = c(0xFFEEEEEE),
                       .loadingOverlay = c(0x66000000),
                       .loadingShadow = c(0xFF60A433)},
        .text = {.primary = c(0xFFFFFFFF),
                 .secondary = c(0xFFDADADA),
                 .hint = c(0xFF8E8E93),
                 .link = c(0xFF5CA0D0),
                 .onPrimary = c(0xFFFFFFFF),
                 .error = c(0xFFF87A71),
                 .success = c(0xFF7AD89B),
                 .highlight = c(0x663296DC),
                 .searchPill = c(0xDD000000),
                 .contentLink = c(0xFF2196F3),
                 .imageFailure = c(0xFF1C1C1E)},
        .resultsScreen = {.text = c(0xFFFFFFFF),
                          .cardText = c(0xFFFFFFFF),
                          .buttonContent = c(0xFFFFFFFF),
                          .buttonBackground = c(0xFF00528C),
                          .cardBackground = c(0xFF01406C),
                          .deepBlue = c(0xFF00528C),
                          .gradientTop = c(0xFF013C65),
                          .gradientBottom = c(0xFF0170BF),
                          .divider = c(0xFF0A7CCC),
                          .waves = c(0xFF3F8CFE),
                          .chartPink = c(0xFFED9FBD),
                          .chartRed = c(0xFFFF6364),
                          .chartRedFill = c(0x80FFC1C6),
                          .chartYellow = c(0xFFEEE96B),
                          .chartOrange = c(0xFFFEB24B),
                          .chartYellowFill = c(0x80FFF597),
                          .chartTeal = c(0xFF6BF6DD),
                          .chartGreen = c(0xFF41E171),
                          .chartGreenFill = c(0x8041E171)},
        .bottomBar = {.background = c(0xFF1C1C1E),
                      .selectedLabel = c(0xFFB1DFFF),
                      .indicator = c(0xE6718A9B),
                      .selectedIcon = c(0xFFB1DFFF)},
        .streak = {.counterText = c(0xFF000000),
                   .blue = c(0xFF006DB9),
                   .ink = c(0xFF000000),
                   .inkAlt = c(0xFF000000),
                   .emptyDayText = c(0xFFFFFFFF)},
        .startupError = {.background = c(0xFFF3F5F9),
                         .title = c(0xFF1B1D21),
                         .message = c(0xFF3A3F47),
                         .folder = c(0xFF5E6570),
                         .details = c(0xFF8A909A)},
    };
    return palette;
}

AppColors AppColors::lerp(const AppColors &from, const AppColors &to, double t)
{
    // At or beyond either end the palette itself is returned, so a finished blend equals it
    // exactly, with no rounding from float channels, and mix never runs past either colour.
    if (t <= 0)
        return from;
    if (t >= 1)
        return to;
    // Starting from a copy gives each member a value; one without a Q_PROPERTY would keep the
    // value of from.
    AppColors out = from;
    lerpGadget(&staticMetaObject, &from, &to, &out, t);
    return out;
}

QColor AppColors::role(const QString &path) const
{
    const QMetaObject *meta = &staticMetaObject;
    // value and meta move down together: for "background.page", first the palette, then its
    // background group, then the colour.
    QVariant value = QVariant::fromValue(*this);
    for (const QString &name : path.split(u'.')) {
        // A colour has no meta-object, so a path that goes on past one, like "primary.page", ends
        // here.
        if (meta == nullptr)
            return {};
        const int index = meta->indexOfProperty(name.toUtf8().constData());
        // Covers an unknown name and also an empty path, which splits into one empty name.
        if (index < 0)
            return {};
        const QMetaProperty property = meta->property(index);
        value = property.readOnGadget(value.constData());
        meta = property.metaType().metaObject();
    }
    // A path that stops at a group, like "background", cannot convert to a colour and gives an
    // invalid one.
    return value.value<QColor>();
}

} // namespace tavrimo

#include "moc_app_colors.cpp"
