/** A workspace's business details as the service answers them; the fields the app reads, the rest passed on. */
export interface WorkspaceProfile {
  id?: string;
  name: string;
  slug?: string;
  business_name: string | null;
  address_line1: string | null;
  address_line2: string | null;
  city: string | null;
  state: string | null;
  postal_code: string | null;
  phone: string | null;
  email: string | null;
  tax_id: string | null;
  has_logo: boolean;
  [field: string]: unknown;
}
