import type { Feature, FeatureCollection, Geometry } from 'geojson';
import type { GeometryCollection, Topology } from 'topojson-specification';
import type { loadMapLibraries } from '../../../core/lazy/loadMapLibraries';
import { US_STATES } from '../../../core/reference/usStates';

export type MapLibraries = Awaited<ReturnType<typeof loadMapLibraries>>;

export type StateShape = Feature<Geometry, { name: string; code: string }>;

export interface StateShapes {
  shapes: StateShape[];
  byCode: ReadonlyMap<string, StateShape>;
  country: FeatureCollection<Geometry, { name: string; code: string }>;
}

const CODE_BY_NAME = new Map(US_STATES.map((state) => [state.name, state.code]));

/** The 50 states and DC with their codes; the atlas's territories are left out. */
export function stateShapesOf(libraries: MapLibraries, topology: Topology): StateShapes {
  const collection = libraries.topojson.feature(topology, topology.objects.states as GeometryCollection<{ name: string }>) as FeatureCollection<Geometry, { name: string }>;
  const shapes: StateShape[] = [];
  for (const feature of collection.features) {
    const code = CODE_BY_NAME.get(feature.properties.name);
    if (code) shapes.push({ ...feature, properties: { name: feature.properties.name, code } });
  }
  return { shapes, byCode: new Map(shapes.map((shape) => [shape.properties.code, shape])), country: { type: 'FeatureCollection', features: shapes } };
}
