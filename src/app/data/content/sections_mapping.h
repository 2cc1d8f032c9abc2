#pragma once

#include "data/proto/course_content.pb.h"
#include "domain/entities/section.h"

#include <QList>

namespace tavrimo {

// The catalogue file's sections and their courses, in file order.
QList<Section> toSections(const proto::courses::Sections &catalogue);

} // namespace tavrimo
