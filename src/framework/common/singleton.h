// Base of a component of which the scene holds one, reached as `T::Ins()`.
#pragma once

#include "engine/scene/object.h"
#include "framework/common/uses_engine.h"

namespace framework {

template <class T, class Base = Component>
class Singleton : public Base {
public:
    // The one created last; null while there is none.
    static Ref<T> Ins() { return instance; }

protected:
    // An override calls this first.
    void OnCreate() override {
        Base::OnCreate();
        instance = static_cast<T*>(this);
    }

private:
    static inline Ref<T> instance;
};

}  // namespace framework
