/** A place units go when they leave sellable stock: a repair bench, a van. */
export interface TransitLocation {
  location_id: string;
  name: string;
  is_builtin: boolean;
  created_at: string;
  updated_at: string;
}
