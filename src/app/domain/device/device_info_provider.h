#pragma once

#include "domain/entities/device_info.h"

#include <QCoroTask>

namespace tavrimo {

// The device facts, read afresh on each call.
class DeviceInfoProvider {
public:
    virtual ~DeviceInfoProvider() = default;
    virtual QCoro::Task<DeviceInfo> getInfo() = 0;
};

} // namespace tavrimo
