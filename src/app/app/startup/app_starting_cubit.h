#pragma once

#include <QObject>

namespace tavrimo {

// The holder of the start route. It chooses the first screen and then lets the first frame
// through; until the first screens exist it only lets the frame through.
class AppStartingCubit : public QObject {
    Q_OBJECT
public:
    explicit AppStartingCubit(QObject *parent = nullptr);
};

} // namespace tavrimo
