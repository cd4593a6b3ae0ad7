#include "system/fake/FakeNamedMutexes.h"

namespace sys {

namespace {

class FakeHandle : public OwnedHandle {
public:
    FakeHandle(std::multiset<std::wstring>& open, const std::wstring& name)
        : open_(open), entry_(open.insert(name)) {}
    ~FakeHandle() override { open_.erase(entry_); }

private:
    std::multiset<std::wstring>& open_;
    std::multiset<std::wstring>::iterator entry_;
};

} // namespace

NamedMutex FakeNamedMutexes::CreateNamedMutex(const std::wstring& name) {
    if (FailCreation) {
        return {};
    }
    return {std::make_unique<FakeHandle>(Open, name), HeldElsewhere.contains(name)};
}

void FakeNamedMutexes::KeepUntilProcessEnds(std::unique_ptr<OwnedHandle> handle) {
    KeptUntilProcessEnds.push_back(std::move(handle));
}

} // namespace sys
