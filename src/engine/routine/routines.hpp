#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "base/ambient.hpp"
#include "engine/routine/routine.hpp"

namespace dm {

/// Resumes the running routines, in the order they were started.
class Routines : public Ambient<Routines> {
public:
    Routines();
    ~Routines();

    /// Runs the first step at once. The routine ends with `host`; `name` lets it be stopped without its handle.
    RoutineHandle Start(const Object& host, Routine routine, std::string_view name = {});
    void StopAll(const Object& host);
    void StopNamed(const Object& host, std::string_view name);
    int Count() const;

    void Update();
    /// While the engine is suspended: only the routines that wait for `RealSecondsEvenSuspended`.
    void UpdateSuspended();
    void EndFrame();

private:
    void ResumeDue(bool endOfFrame, bool suspended);
    template <class Predicate>
    void StopIf(Predicate stop);

    std::vector<std::shared_ptr<detail::RoutineRun>> runs_;
};

}  // namespace dm
