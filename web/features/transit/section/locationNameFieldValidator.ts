import type { FieldErrors } from '../../../core/forms/fieldErrors';
import type { TransitLocation } from '../model/TransitLocation';
import { transitLocationNameError } from '../rules/locationNameRule';

/** A `useForm` validator of one name field by the location name rule. */
export function locationNameFieldValidator(field: string, locations: readonly TransitLocation[], renamingId?: string | null) {
  return (name: string): FieldErrors => {
    const message = transitLocationNameError(name, locations, renamingId ?? undefined);
    return message === null ? {} : { [field]: message };
  };
}
