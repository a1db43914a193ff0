/** A place that holds units out of sellable stock for a while: a repair bench, a supplier, an inspection. */
export interface TransitLocation {
  id: string;
  tenant_id: string;
  name: string;
  is_builtin: boolean;
  created_at: string;
  updated_at: string;
}
