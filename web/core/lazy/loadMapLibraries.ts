/** The markets map's projection, shapes and TopoJSON reader, fetched together on first use. */
export async function loadMapLibraries() {
  const [geo, shape, topojson] = await Promise.all([import('d3-geo'), import('d3-shape'), import('topojson-client')]);
  return { geo, shape, topojson };
}
