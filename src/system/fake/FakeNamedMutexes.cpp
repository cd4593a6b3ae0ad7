#include "system/fake/FakeNamedMutexes.h"

namespace sys {

namespace {

class FakeHandle : public OwnedHandle {
public:
    explicit FakeHandle(int& open) : open_(open) { ++open_; }
    ~FakeHandle() override { --open_; }

private:
    int& open_;
};

} // namespace

NamedMutex FakeNamedMutexes::CreateNamedMutex(const std::wstring& name) {
    if (FailCreation) {
        return {};
    }
    return {std::make_unique<FakeHandle>(OpenHandles), HeldElsewhere.contains(name)};
}

} // namespace sys
