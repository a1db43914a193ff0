import type { TransitMoveInput } from '../model/TransitMoveInput';

/** A move's body: an INVENTORY end means the input's own store, else the current one. */
export function moveToWire(input: TransitMoveInput, apiLocationId: string | null | undefined): TransitMoveInput {
  const locationId = input.location_id || apiLocationId;
  return locationId ? { ...input, location_id: locationId } : input;
}
