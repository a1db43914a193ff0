import { normalizeStateCode } from '../../../core/reference/normalizeStateCode';
import type { LocationForm, LocationInput, WorkspaceLocation } from './workspaceLocation';

const orNull = (text: string) => text.trim() || null;

/** The body of a create or an update: the trimmed name, and every other field trimmed or null when empty. */
export function locationInput(form: LocationForm): LocationInput {
  return {
    name: form.name.trim(),
    address_line1: orNull(form.address_line1),
    city: orNull(form.city),
    state: orNull(form.state),
    postal_code: orNull(form.postal_code),
    phone: orNull(form.phone),
  };
}

/** A stored location in the form, its state as a two-letter code whatever way it was stored. */
export function locationToForm(location: WorkspaceLocation): LocationForm {
  return {
    name: location.name,
    address_line1: location.address_line1 ?? '',
    city: location.city ?? '',
    state: normalizeStateCode(location.state),
    postal_code: location.postal_code ?? '',
    phone: location.phone ?? '',
  };
}

/** Street, then city with state and ZIP: "12 Wharf Street · Portland, ME 04101", leaving out what is empty. */
export function formatLocationAddress(location: Pick<WorkspaceLocation, 'address_line1' | 'city' | 'state' | 'postal_code'>): string {
  const stateZip = [location.state, location.postal_code].filter(Boolean).join(' ');
  const cityLine = [location.city, stateZip].filter(Boolean).join(', ');
  return [location.address_line1, cityLine].filter(Boolean).join(' · ');
}
