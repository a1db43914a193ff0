import { CITY_COORDINATES } from './cityCoordinateTable';

/** [latitude, longitude] of a customer city as customers write it, or null when the table lacks it. */
export function cityCoordinates(city: string, state: string): readonly [number, number] | null {
  return CITY_COORDINATES[`${city.trim().toLowerCase()}|${state.trim().toLowerCase()}`] ?? null;
}
