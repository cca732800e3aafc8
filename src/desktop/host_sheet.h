// Base of the host's modal screens. However one closes, it answers exactly once.
#pragma once

#include "framework/ui/stack/back_key.h"
#include "framework/ui/stack/ui_behaviour.h"

namespace desktop {

using SheetAnswer = std::function<void(bool completed)>;

template <class T>
class HostSheet : public framework::SingleUiBehaviour<T>, public framework::BackKeyHandler {
public:
    void Complete() {
        completed = true;
        this->CloseOwnGroup();
    }
    void Abandon() { this->CloseOwnGroup(); }

    void OnUIClose() override {
        framework::SingleUiBehaviour<T>::OnUIClose();
        answer(completed);
    }

protected:
    SheetAnswer answer;

private:
    bool OnBackKey() override {
        Abandon();
        return true;
    }

    bool completed = false;
};

}  // namespace desktop
