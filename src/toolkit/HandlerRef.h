#pragma once

#include <memory>
#include <type_traits>

namespace toolkit {

// A handler borrowed for one call, made from any callable taking nothing: for a function
// that runs its handler before it returns and keeps nothing. Unlike a std::function it
// copies nothing and needs no manager of its own for each lambda, only a call.
class HandlerRef {
public:
    template <class Callable>
    requires(!std::is_same_v<std::remove_cvref_t<Callable>, HandlerRef>)
        HandlerRef(Callable&& callable) // implicit, as a std::function parameter was
        : callable_(const_cast<void*>(static_cast<const void*>(std::addressof(callable)))),
          call_([](void* callable) {
              (*static_cast<std::remove_reference_t<Callable>*>(callable))();
          }) {}

    void operator()() const { call_(callable_); }

private:
    void* callable_;
    void (*call_)(void*);
};

} // namespace toolkit
