#pragma once

#include "engine/timeline/TimelineTrack.h"

namespace Vexlin {

/// One run of a timeline: the behaviours of its tracks and clips, from the first evaluation to the stop. Any
/// of them may stop it in the middle of a frame.
class TimelineGraph {
public:
    explicit TimelineGraph(const QList<Ref<TimelineTrack>>& tracks);

    void SetPlaying(bool playing);
    void Evaluate(double time, double duration, float deltaTime);
    void Stop();

private:
    /// A behaviour, if there is one, and whether it has been told to play.
    struct Node {
        std::unique_ptr<TimelineBehaviour> behaviour;
        bool isActive = false;

        void SetActive(bool active);
    };

    struct Row {
        Ref<TimelineTrack> track;
        Node mixer;
        std::vector<Node> clips;
    };

    void EvaluateRow(Row& row, TimelineFrame frame);
    void ForEachNode(const std::function<void(Node&)>& action);

    std::vector<Row> rows;
    bool isPlaying = false;
    bool isStopped = false;
};

} // namespace Vexlin
