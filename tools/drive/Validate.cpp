/*
 * Tries out the game's data and gathers what goes wrong as a list of texts. `run` loads the assets
 * kind by kind, then plays each scene for a few frames in a Session of its own. Single items run
 * inside `attempt`, which turns an exception into an entry of the list, so one bad file does not
 * end the run. `noteNested` must have gone through the templates and scenes before the templates
 * are compiled, because its set decides which of them can stand alone.
 */
#include "drive/Validate.h"

#include "platform/animation/Animator.h"
#include "platform/data/Outline.h"
#include "platform/data/Template.h"
#include "platform/render/Drawables.h"

#include <set>

namespace tv {

namespace {
    class Validator {
    public:
        explicit Validator(SessionOptions options)
            : m_options(std::move(options))
        {
        }

        Data run()
        {
            // Catches what fails outside a single item, such as loading the data folder. The
            // result then holds that error and whatever was gathered before it.
            attempt([&] {
                m_assets = &sharedAssets(m_options.dataFolder);
                checkAssets();
                for (const std::string& scene : m_assets->sceneNames())
                    checkScene(scene);
            });
            return Data::map({{"scenes", m_scenes}, {"errors", m_errors}});
        }

    private:
        void report(const std::string& error)
        {
            // The same fault can come up in several scenes that share a template; the set lets
            // each text through once, in the order of first appearance.
            if (m_reported.insert(error).second)
                m_errors.append(Data::text(error));
        }

        void attempt(const std::function<void()>& action)
        {
            try {
                action();
            } catch (const std::exception& failure) {
                report(failure.what());
            }
        }

        void checkEach(const std::string& folder, const std::function<void(const Data& name)>& check)
        {
            // The attempt is inside the loop, so a failure ends the check of this name only.
            for (const std::string& name : m_assets->names(folder))
                attempt([&] { check(Data::word(name)); });
        }

        void checkAssets()
        {
            Assets& from = *m_assets;
            checkEach("colors", [&](const Data& name) { read<Color>(name, from); });
            checkEach("materials", [&](const Data& name) { read<Material>(name, from); });
            checkEach(Mesh::c_folder, [&](const Data& name) { from.get<Mesh>(name); });
            checkEach(Sprite::c_folder, [&](const Data& name) { from.get<Sprite>(name).rasterise(0.25f); });
            checkEach(AudioClip::c_folder, [&](const Data& name) { from.get<AudioClip>(name); });
            checkEach(AnimationSet::c_folder, [&](const Data& name) { from.get<AnimationSet>(name); });

            checkEach(
                Template::c_folder, [&](const Data& name) { noteNested(from.definition(Template::c_folder, name)); });
            for (const std::string& scene : from.sceneNames())
                attempt([&] { noteNested(from.sceneDocument(scene)); });
            // A nested template may refer to things around it, so it is checked wherever it is used.
            checkEach(Template::c_folder, [&](const Data& name) {
                // The outline is built for nested templates too; only compiling them on their own
                // is left out.
                Outline::ofTemplate(name, from);
                if (!m_nested.contains(name.asText()))
                    from.get<Template>(name);
            });
        }

        void noteNested(const Data& data)
        {
            // Looks at these keys at any depth. An entry `use: Door` anywhere in a document puts
            // "Door" in the set.
            if ((data.key() == "use" || data.key() == "base") && data.isScalar())
                m_nested.insert(data.asText());
            if (data.isMap() || data.isList()) {
                for (const Data& child : data.isMap() ? data.entries() : data.items())
                    noteNested(child);
            }
        }

        void checkScene(const std::string& name)
        {
            m_scenes.append(Data::text(name));
            m_options.scene = name;
            // Each scene runs on a store in memory, so it neither touches a saved game nor sees
            // what an earlier scene stored.
            m_options.saveFolder.clear();
            attempt([&] {
                // Ends with this block, before the next scene opens its own, since only one
                // Session can exist at a time.
                Session session(m_options);
                session.frames(3);
                for (const Session::LogLine& line : session.log) {
                    if (line.level == LogLevel::Error)
                        report(fmt::format("scene {}: {}", name, line.text));
                }
            });
        }

        SessionOptions m_options;
        Assets* m_assets = nullptr;
        std::set<std::string> m_nested;
        std::set<std::string> m_reported;
        Data m_scenes = Data::list();
        Data m_errors = Data::list();
    };
}

Data validate(const SessionOptions& options) { return Validator(options).run(); }

}
