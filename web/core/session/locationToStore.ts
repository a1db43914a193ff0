import type { Location } from './Location';
import type { Store } from './Store';

function joinFilled(parts: (string | null | undefined)[], separator: string): string {
  return parts.filter((part): part is string => typeof part === 'string' && part !== '').join(separator);
}

export function locationToStore(location: Location): Store {
  const state = location.state?.trim().toUpperCase();
  const address = joinFilled(
    [location.address_line1, joinFilled([location.city, location.state, location.postal_code], ', ')],
    ' · ',
  );
  return {
    id: location.id,
    apiLocationId: location.id,
    name: location.name,
    shortName: location.name.split(/\s+/)[0] ?? '',
    location: joinFilled([location.city, location.state], ', '),
    ...(state ? { state } : {}),
    warehouse: 'Central',
    inventoryFactor: 1,
    revenueFactor: 1,
    isPrimary: location.is_primary === true,
    ...(address ? { address } : {}),
    ...(location.phone ? { phone: location.phone } : {}),
  };
}
