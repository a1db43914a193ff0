import type { Topology } from 'topojson-specification';
import topologyUrl from 'us-atlas/states-10m.json?url';

let loading: Promise<Topology> | null = null;

/** The state-level atlas, an asset of the build fetched once on first use. */
export function loadStatesTopology(): Promise<Topology> {
  loading ??= fetch(topologyUrl).then((answer) => {
    if (!answer.ok) throw new Error(`The map could not be loaded (HTTP ${answer.status}).`);
    return answer.json() as Promise<Topology>;
  });
  loading.catch(() => {
    loading = null;
  });
  return loading;
}
