// A snapshot is refused with an error, or it survives being written again and gives a world map that runs.
#include "core/save/SaveFile.h"
#include "fuzz/Fuzz.h"
#include "platform/scene/Scene.h"

using namespace tv;

// Feeds the input to the snapshot reader, compares an accepted snapshot with its own rewritten
// copy, and plays it in a fresh Session, throwing on any mismatch.
static std::optional<SaveFile> readSnapshot(const std::string& json)
{
    bool complained = false;
    const LogCapture capture([&](LogLevel level, const std::string&) { complained |= level == LogLevel::Error; });
    std::optional<SaveFile> snapshot = SaveFileHelper::JSONToSaveFile(json);
    // Equal values are the two forbidden cases: a snapshot along with an error, or neither of
    // them.
    if (snapshot.has_value() == complained)
        throw std::logic_error("expected either a snapshot or an error");
    return snapshot;
}

extern "C" int LLVMFuzzerTestOneInput(const char* bytes, size_t size)
{
    const std::optional<SaveFile> snapshot = readSnapshot({bytes, size});
    if (!snapshot)
        return 0;
    if (readSnapshot(SaveFileHelper::saveFileToJSON(*snapshot)) != snapshot)
        throw std::logic_error("the snapshot changed when it was written and read again");

    Session session;
    SaveFileHelper::writeToStore(*snapshot);
    // The constructor has already started a scene, so a second start is needed after the snapshot
    // is in the store.
    session.runtime().start({});
    playWithoutError(session);
    return 0;
}
