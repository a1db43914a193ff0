import type { ServiceMessage } from '../../../core/service/ServiceError';
import { translate } from '../../../core/i18n/translate';
import type { TransitLocation } from '../model/TransitLocation';

export const TRANSIT_LOCATION_NAME_MAX = 100;

type NamedLocation = Pick<TransitLocation, 'id' | 'name'>;

export type LocationNameProblem = 'nameRequired' | 'nameTooLong' | 'nameTaken';

/** Whether a location other than the one being renamed already has this name, letter case aside. */
export function isTransitLocationNameTaken(name: string, locations: readonly NamedLocation[], renamingId?: string): boolean {
  const wanted = name.trim().toLowerCase();
  return locations.some((location) => location.id !== renamingId && location.name.toLowerCase() === wanted);
}

/** The first rule the trimmed name breaks, in the rule's order. */
export function locationNameProblem(name: string, locations: readonly NamedLocation[], renamingId?: string): LocationNameProblem | null {
  const trimmed = name.trim();
  if (!trimmed) return 'nameRequired';
  if (trimmed.length > TRANSIT_LOCATION_NAME_MAX) return 'nameTooLong';
  if (isTransitLocationNameTaken(trimmed, locations, renamingId)) return 'nameTaken';
  return null;
}

export const locationNameText = (problem: LocationNameProblem, name: string): ServiceMessage => ({
  namespace: 'transit',
  key: `validation.${problem}`,
  values: { max: TRANSIT_LOCATION_NAME_MAX, name: name.trim() },
});

const locationNameMessage = (problem: LocationNameProblem, name: string): string => {
  const { namespace, key, values } = locationNameText(problem, name);
  return translate(namespace, key, values);
};

/** The name rule's message, or null when the name may be used. */
export function transitLocationNameError(name: string, locations: readonly NamedLocation[], renamingId?: string): string | null {
  const problem = locationNameProblem(name, locations, renamingId);
  return problem && locationNameMessage(problem, name);
}

export function validateTransitLocationName(name: string, locations: readonly NamedLocation[], renamingId?: string): { name?: string } {
  const message = transitLocationNameError(name, locations, renamingId);
  return message === null ? {} : { name: message };
}
