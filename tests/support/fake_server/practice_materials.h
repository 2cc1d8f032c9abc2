#pragma once

#include <QByteArray>

namespace testing_support {

class FakeServer;

// Where the practice fixtures' documents and video are, below the manual run's origin.
inline constexpr char kMaterialsRoot[] = "/materials/";

// Serves what the practice fixtures link to: every PDF below the materials root as a one-page document,
// the station's video as a small page, and the checklist article "cpr-basic" below "/articles/".
void mountPracticeMaterials(FakeServer &server);

} // namespace testing_support
