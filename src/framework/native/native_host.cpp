/*
 * Keeps the installed NativeHost in a slot from engine::PerRun; Install must come before the first
 * Ins, which otherwise throws.
 */
#include "framework/native/native_host.h"

#include <fmt/format.h>

#include <stdexcept>

#include "engine/core/per_run.h"

namespace framework {
namespace {

std::unique_ptr<NativeHost>& Installed() {
    return engine::PerRun<std::unique_ptr<NativeHost>>();
}

}  // namespace

void NativeHost::Install(std::unique_ptr<NativeHost> host) {
    // Destroys a host installed earlier, so references that Ins gave out before are no longer
    // valid.
    Installed() = std::move(host);
}

NativeHost& NativeHost::Ins() {
    if (!Installed()) Missing("ins");
    return *Installed();
}

void NativeHost::Missing(std::string_view operation) {
    throw std::runtime_error(fmt::format("NativeFunc {} not found", operation));
}

}  // namespace framework
