import Vexlin

Probe {
    kind: ProbeKind.Fancy
}
