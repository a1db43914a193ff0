import type { TransitLocation } from '../model/TransitLocation';

/** The built-in location before all others, the rest by name. */
export function sortTransitLocations(locations: readonly TransitLocation[]): TransitLocation[] {
  return [...locations].sort((a, b) => Number(b.is_builtin) - Number(a.is_builtin) || a.name.localeCompare(b.name));
}
