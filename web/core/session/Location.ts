/** One entry of the workspace's location list. */
export interface Location {
  id: string;
  name: string;
  address_line1?: string | null;
  city?: string | null;
  state?: string | null;
  postal_code?: string | null;
  phone?: string | null;
  is_primary?: boolean;
  archived_at?: string | null;
}
