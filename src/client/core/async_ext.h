// A loop whose steps each say when the next may begin.
#pragma once

#include <memory>
#include <vector>

#include "engine/core/ref.h"

namespace client {

class AsyncExt {
public:
    // Calls `block(item, next)` for each item in turn, and `done` after the last one's `next`.
    template <class T, class Block>
    static void ForEachAsync(std::vector<T> list, Block block, engine::Action done) {
        std::make_shared<AsyncLoop<T>>(std::move(list), std::move(block), std::move(done))->Step();
    }

private:
    template <class T>
    class AsyncLoop : public std::enable_shared_from_this<AsyncLoop<T>> {
    public:
        using Block = std::function<void(const T&, engine::Action)>;

        AsyncLoop(std::vector<T> list, Block step, engine::Action completion)
            : items(std::move(list)), block(std::move(step)), done(std::move(completion)) {}

        void Step() {
            const auto self = this->shared_from_this();
            if (position == items.size()) return done();
            block(items[position++], [self] { self->Step(); });
        }

    private:
        std::vector<T> items;
        Block block;
        engine::Action done;
        std::size_t position = 0;
    };
};

}  // namespace client
