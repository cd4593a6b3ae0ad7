#include <gtest/gtest.h>

#include <windows.h>

#include <endpointvolume.h>

#include "win32/ComObject.h"

namespace {

class Listener final : public win32::ComObject<IAudioEndpointVolumeCallback,
                                               __uuidof(IAudioEndpointVolumeCallback)> {
public:
    explicit Listener(bool& destroyed) : destroyed_(destroyed) {}
    ~Listener() override { destroyed_ = true; }

    HRESULT STDMETHODCALLTYPE OnNotify(AUDIO_VOLUME_NOTIFICATION_DATA*) override { return S_OK; }

private:
    bool& destroyed_;
};

// What the system asks our objects for: each interface answered holds one more reference,
// one refused leaves none, and the last release deletes the object.
TEST(ComObjectWin32, AnswersItsInterfacesAndIsDeletedWithTheLastReference) {
    bool destroyed = false;
    auto* listener = new Listener(destroyed);
    const struct {
        const IID& Id;
        HRESULT Result;
    } cases[] = {
        {__uuidof(IUnknown), S_OK},
        {__uuidof(IAudioEndpointVolumeCallback), S_OK},
        {__uuidof(IDispatch), E_NOINTERFACE},
        {__uuidof(IMarshal), E_NOINTERFACE},
    };
    int answered = 0;
    for (const auto& query : cases) {
        void* object = &destroyed;
        EXPECT_EQ(listener->QueryInterface(query.Id, &object), query.Result);
        if (query.Result == S_OK) {
            EXPECT_EQ(object, static_cast<IAudioEndpointVolumeCallback*>(listener));
            ++answered;
        } else {
            EXPECT_EQ(object, nullptr);
        }
    }
    EXPECT_EQ(listener->QueryInterface(__uuidof(IUnknown), nullptr), E_POINTER);

    for (int reference = 0; reference < answered; ++reference) {
        listener->Release();
    }
    EXPECT_FALSE(destroyed);
    EXPECT_EQ(listener->Release(), 0u);
    EXPECT_TRUE(destroyed);
}

} // namespace
