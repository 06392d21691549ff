/*
 * Runs the behaviours of a timeline's tracks and clips. An evaluation works out the weights of a
 * row's clips, then switches and runs the clips' behaviours, and runs the mixer last. A stop sets
 * a flag that these loops check between calls, pauses what is still active and then tells every
 * behaviour to stop.
 */
#include "engine/timeline/TimelineGraph.h"

namespace Vexlin {

TimelineGraph::TimelineGraph(const QList<Ref<TimelineTrack>>& tracks) {
    for (const Ref<TimelineTrack>& track : tracks) {
        Row& row = rows.emplace_back(track, Node{track->CreateMixer()});
        for (const Ref<TimelineClip>& clip : track->Clips()) {
            row.clips.push_back({clip->CreateBehaviour()});
        }
    }
}

void TimelineGraph::SetPlaying(bool playing) {
    isPlaying = playing;
    if (!playing) {
        ForEachNode([](Node& node) { node.SetActive(false); });
        return;
    }
    // Only mixers start here; clips wait for `EvaluateRow`, which goes by their weight.
    for (Row& row : rows) {
        row.mixer.SetActive(isPlaying);
    }
}

void TimelineGraph::Evaluate(double time, double duration, float deltaTime) {
    for (Row& row : rows) {
        if (row.track && !isStopped) {
            EvaluateRow(row, {time, duration, deltaTime, isPlaying, row.track->Binding()});
        }
    }
}

void TimelineGraph::Stop() {
    isStopped = true;
    SetPlaying(false);
    ForEachNode([](Node& node) {
        if (node.behaviour) {
            node.behaviour->OnStop();
        }
    });
}

void TimelineGraph::Node::SetActive(bool active) {
    // A node without a behaviour never becomes active, so `isActive` also means that there is one
    // to call. The state changes before the call: if `OnPlay` stops the graph, the node still gets
    // its `OnPause`.
    if (!behaviour || std::exchange(isActive, active) == active) {
        return;
    }
    if (active) {
        behaviour->OnPlay();
    } else {
        behaviour->OnPause();
    }
}

void TimelineGraph::EvaluateRow(Row& row, TimelineFrame frame) {
    for (std::size_t index = 0; index < row.clips.size(); ++index) {
        TimelineClip& clip = *row.track->Clips().value(static_cast<qsizetype>(index));
        const float weight = row.track->WeightOf(clip, frame.time, frame.duration);
        frame.inputs.push_back({&clip, row.clips[index].behaviour.get(), weight});
    }
    for (std::size_t index = 0; index < row.clips.size() && !isStopped; ++index) {
        Node& node = row.clips[index];
        node.SetActive(frame.inputs[index].weight > 0);
        // Asked anew, since `OnPlay` may have stopped the graph and made the node inactive.
        if (node.isActive) {
            node.behaviour->ProcessFrame(frame);
        }
    }
    if (row.mixer.behaviour && !isStopped) {
        row.mixer.behaviour->ProcessFrame(frame);
    }
}

void TimelineGraph::ForEachNode(const std::function<void(Node&)>& action) {
    for (Row& row : rows) {
        std::ranges::for_each(row.clips, action);
        action(row.mixer);
    }
}

} // namespace Vexlin
