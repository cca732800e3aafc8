/*
 * Keeps preferences in a map in memory and passes changes to a thread that writes them to disk. A
 * setter updates entries at once and notes the change in changes; Commit moves those notes to the
 * Writer, whose loop merges them into one batch for PreferenceFile. Writer's fields are shared
 * under its mutex, and the counters submitted and attempted tell a waiting caller when its work
 * has been tried. A failed batch goes back to pending and is retried, while the fault waits for
 * TakeProblem. With an empty data folder there is no Writer and the entries last only as long as
 * the object.
 */
#include "engine/storage/preferences.h"

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <mutex>
#include <thread>
#include <utility>

namespace engine {

// Writes on a thread of its own, so that no frame waits for the disk. Frames that pile up are written together.
class Preferences::Writer {
public:
    // The thread starts in the initialiser list and uses the other members at once, so thread has
    // to stay the last field declared.
    explicit Writer(std::unique_ptr<PreferenceFile> opened) : file(std::move(opened)), thread(&Writer::Run, this) {}

    ~Writer() {
        {
            // Set under the mutex, so the loop cannot miss the change between testing its
            // condition and going to sleep.
            const std::scoped_lock guard(mutex);
            stopping = true;
        }
        changed.notify_all();
        thread.join();
    }

    void Submit(PreferenceChanges newer) {
        {
            const std::scoped_lock guard(mutex);
            // map::merge adds only keys that newer lacks, so the later value wins: pending {a:1,
            // b:2} and newer {a:5} give {a:5, b:2}.
            newer.merge(pending);
            pending = std::move(newer);
            ++submitted;
        }
        changed.notify_all();
    }

    // Returns after a failed attempt too, so it proves that the work was tried, not that it is on
    // disk.
    void WaitForAttempt() {
        std::unique_lock guard(mutex);
        changed.wait(guard, [&] { return attempted == submitted; });
    }

    // The exchange hands out a fault once and needs no lock, so a caller does not wait behind the
    // mutex.
    PreferenceFile::Fault TakeFailure() { return unreportedFailure.exchange(PreferenceFile::Fault::None); }

    void RenewSafetyCopy() {
        {
            const std::scoped_lock guard(mutex);
            renewCopy = true;
            ++submitted;
        }
        changed.notify_all();
    }

private:
    static constexpr std::chrono::seconds RetryInterval{2};

    void Run() {
        std::unique_lock guard(mutex);
        const auto hasWork = [&] { return stopping || attempted != submitted; };
        bool failing = false;
        for (bool last = false; !last;) {
            if (failing) {
                // After a failure the loop wakes after the interval even without new work; a new
                // submission or the stop ends the wait sooner.
                changed.wait_for(guard, RetryInterval, hasWork);
            } else {
                changed.wait(guard, hasWork);
            }
            // Read before the batch is taken, so a stop still gets one last pass over what is
            // pending. That pass is not repeated if it fails.
            last = stopping;
            // Work submitted during the write raises submitted beyond this number, so the loop
            // goes round again and its waiters keep waiting.
            const std::uint64_t attempt = submitted;
            PreferenceChanges batch = std::exchange(pending, {});
            const bool renew = std::exchange(renewCopy, false);

            guard.unlock();
            const PreferenceFile::Fault fault = batch.empty() ? PreferenceFile::Fault::None : file->Write(batch);
            const bool written = fault == PreferenceFile::Fault::None;
            // Between two transactions, on the only thread that writes, the file is whole.
            if (renew && written) file->RenewSafetyCopy();
            guard.lock();

            if (!written) pending.merge(batch);  // Entries that changed again meanwhile keep their newer value.
            if (renew && !written) renewCopy = true;
            // Only the first failure in a row is recorded: a disk that stays full through ten
            // retries yields one report, and a new one needs a success in between.
            if (!written && !failing) unreportedFailure = fault;
            failing = !written;
            attempted = attempt;
            changed.notify_all();
        }
    }

    std::unique_ptr<PreferenceFile> file;
    std::mutex mutex;
    std::condition_variable changed;
    PreferenceChanges pending;
    std::uint64_t submitted = 0;
    std::uint64_t attempted = 0;
    bool stopping = false, renewCopy = false;
    std::atomic<PreferenceFile::Fault> unreportedFailure = PreferenceFile::Fault::None;
    std::thread thread;
};

Preferences::Preferences(std::filesystem::path dataFolder) {
    if (dataFolder.empty()) return;
    // The file is loaded here before the Writer's thread exists, so the two never use it at the
    // same time.
    auto file = std::make_unique<PreferenceFile>(dataFolder);
    PreferenceFile::Content content = file->Load();
    entries = std::move(content.entries);
    safetyCopy = std::move(content.safetyCopy);
    if (content.origin == PreferenceFile::Origin::SafetyCopy) loadProblem = CopyRestored;
    if (content.origin == PreferenceFile::Origin::Lost) loadProblem = SaveLost;
    writer = std::make_unique<Writer>(std::move(file));
}

// Defaulted here because destroying the unique_ptr needs the complete Writer, which the header
// only declares.
Preferences::~Preferences() = default;

bool Preferences::Has(std::string_view name) const {
    return entries.contains(name);
}

std::vector<std::string> Preferences::Names() const {
    std::vector<std::string> names;
    for (const auto& [name, value] : entries) names.push_back(name);
    return names;
}

void Preferences::Delete(std::string_view name) {
    const auto entry = entries.find(name);
    if (entry == entries.end()) return;
    // The empty optional tells the writer to delete the entry. It is noted before the erase, which
    // ends the life of entry->first.
    changes[entry->first] = std::nullopt;
    entries.erase(entry);
}

// The pointer leads into entries, so it must not be kept past a Set or Delete of that name.
template <typename T>
const T* Preferences::Find(std::string_view name) const {
    const auto entry = entries.find(name);
    return entry == entries.end() ? nullptr : std::get_if<T>(&entry->second);
}

std::string Preferences::GetString(std::string_view name, std::string_view fallback) const {
    const auto* value = Find<std::string>(name);
    return value ? *value : std::string(fallback);
}

int Preferences::GetInt(std::string_view name, int fallback) const {
    const auto* value = Find<int>(name);
    return value ? *value : fallback;
}

float Preferences::GetFloat(std::string_view name, float fallback) const {
    const auto* value = Find<float>(name);
    return value ? *value : fallback;
}

void Preferences::SetString(std::string_view name, std::string value) {
    Set(name, std::move(value));
}

void Preferences::SetInt(std::string_view name, int value) {
    Set(name, value);
}

void Preferences::SetFloat(std::string_view name, float value) {
    Set(name, value);
}

void Preferences::Set(std::string_view name, PreferenceValue value) {
    const auto entry = entries.find(name);
    // Variants are equal only if their types match as well, so int 1 replaced by float 1 counts as
    // a change, while storing the same value again costs no write.
    if (entry != entries.end() && entry->second == value) return;
    changes[std::string(name)] = value;
    entries[std::string(name)] = std::move(value);
}

void Preferences::Commit() {
    if (changes.empty()) return;
    if (writer) writer->Submit(std::move(changes));
    // A moved-from map has unspecified content, so it is emptied explicitly. Without a writer this
    // just discards the notes, as entries already holds the values.
    changes.clear();
}

void Preferences::Flush() {
    if (!writer) return Commit();
    writer->Submit(std::exchange(changes, {}));  // Even with no changes: it retries a failed write at once.
    writer->WaitForAttempt();
}

std::optional<std::string> Preferences::TakeProblem() {
    // A load problem goes first; a write fault stays in the writer for the next call.
    if (loadProblem) return std::exchange(loadProblem, std::nullopt);
    if (!writer) return std::nullopt;
    switch (writer->TakeFailure()) {
        case PreferenceFile::Fault::None: return std::nullopt;
        case PreferenceFile::Fault::Full: return std::string(WriteFailed);
        case PreferenceFile::Fault::ReadOnly: return std::string(WriteRefused);
        case PreferenceFile::Fault::Moved: return std::string(WriteMoved);
        case PreferenceFile::Fault::Other: return std::string(WriteBroken);
    }
    return std::nullopt;
}

std::string Preferences::SafetyCopyString(std::string_view name) const {
    const auto entry = safetyCopy.find(name);
    const auto* value = entry == safetyCopy.end() ? nullptr : std::get_if<std::string>(&entry->second);
    return value ? *value : std::string();
}

void Preferences::ReportDamage(bool restored) {
    // Stays set for the life of the object and turns KeepAsSafetyCopy into a no-op, so the good
    // copy is not overwritten with damaged data.
    isDamaged = true;
    // A lost entry is the worse news, and stays the news.
    if (!restored || !loadProblem) loadProblem = restored ? CopyRestored : PartLost;
}

void Preferences::KeepAsSafetyCopy() {
    if (isDamaged || !writer) return;
    // Submitted ahead of the renewal, because the loop writes its batch before it renews the copy.
    Commit();
    // Waits, so that no later change gets into the copy.
    writer->RenewSafetyCopy();
    writer->WaitForAttempt();
}

}  // namespace engine
