import type { TransitBalance } from '../model/TransitBalance';
import { TransitError } from '../model/TransitError';
import type { TransitLocation } from '../model/TransitLocation';
import { transitRefusal } from '../model/transitRefusal';
import { locationNameProblem, locationNameText } from './locationNameRule';

/** The trimmed name to store; a taken name is DUPLICATE_NAME, any other break of the rule VALIDATION. */
export function checkedLocationName(name: string, locations: readonly TransitLocation[], renamingId?: string): string {
  const problem = locationNameProblem(name, locations, renamingId);
  if (problem === null) return name.trim();
  throw new TransitError(problem === 'nameTaken' ? 'DUPLICATE_NAME' : 'VALIDATION', locationNameText(problem, name));
}

/** The built-in location is never renamed or deleted; tested before the name rule. */
export function checkNotBuiltin(location: TransitLocation, change: 'rename' | 'delete'): void {
  if (!location.is_builtin) return;
  throw transitRefusal('BUILTIN_LOCATION', change === 'rename' ? 'errors.builtinRename' : 'errors.builtinDelete', { name: location.name });
}

export const unitsHeldAt = (locationId: string, balances: readonly TransitBalance[]): number =>
  balances.filter((balance) => balance.transit_location_id === locationId).reduce((sum, balance) => sum + Math.max(0, balance.in_transit_quantity), 0);

/** A location goes only once it holds nothing. */
export function checkEmpty(location: TransitLocation, balances: readonly TransitBalance[]): void {
  const held = unitsHeldAt(location.id, balances);
  if (held === 0) return;
  throw transitRefusal('LOCATION_IN_USE', 'errors.locationInUse', { name: location.name, count: held }, { held_units: held });
}
