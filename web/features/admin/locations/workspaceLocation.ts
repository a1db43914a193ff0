/** One of the workspace's locations, as the service sends it; active while it has no `archived_at`. */
export interface WorkspaceLocation {
  id: string;
  name: string;
  address_line1: string | null;
  city: string | null;
  state: string | null;
  postal_code: string | null;
  phone: string | null;
  is_primary: boolean;
  archived_at: string | null;
}

export interface LocationForm {
  name: string;
  address_line1: string;
  city: string;
  state: string;
  postal_code: string;
  phone: string;
}

export type LocationInput = { name: string } & { [Field in Exclude<keyof LocationForm, 'name'>]: string | null };

export const EMPTY_LOCATION_FORM: LocationForm = { name: '', address_line1: '', city: '', state: '', postal_code: '', phone: '' };

/** The most characters each input takes; the state is chosen from the list. */
export const LOCATION_FIELD_LIMITS = { name: 100, address_line1: 200, city: 100, postal_code: 20, phone: 40 } as const;
