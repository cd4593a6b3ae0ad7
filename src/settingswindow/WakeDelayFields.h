#pragma once

#include <string>

// The texts of the settings window's two wake-up fields as they stand now, typed
// but not yet stored: the toolbar's Stand By and Hibernate commands read them.
class WakeDelayFields {
public:
    virtual std::wstring StandByWakeText() const = 0;
    virtual std::wstring HibernateWakeText() const = 0;

protected:
    ~WakeDelayFields() = default;
};
