// The components that set the space, order, opacity and clipping of everything below their object.
#pragma once

#include "engine/render/drawable.h"

namespace engine {

// Gives a subtree its place in the drawing order (see DrawState::Sort).
class Canvas : public Modifier {
public:
    static void Describe(Type<Canvas>& type);
    void Apply(DrawState& state) const override { state.Sort(layer, order); }

    std::optional<SortingLayer> layer;
    int order = 0;
};

// Makes a root object cover the camera's view, with design pixels as the unit inside it.
class CanvasScaler : public Component {
protected:
    void OnCreate() override { Fit(); }

private:
    void OnUpdate() override { Fit(); }
    void OnLateUpdate() override { Fit(); }
    void Fit();
};

class AlphaGroup : public Modifier {
public:
    static void Describe(Type<AlphaGroup>& type);
    void Apply(DrawState& state) const override;

    float alpha = 1;
    // When false, the pointer passes through the whole subtree.
    bool hit = true;
};

// Cuts drawing and hit tests to the object's rectangle.
class Clip : public Modifier {
public:
    void Apply(DrawState& state) const override;
};

}  // namespace engine
