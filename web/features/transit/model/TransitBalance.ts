/** How many units of one product one location holds; its idle age counts from `updated_at`. */
export interface TransitBalance {
  id: string;
  tenant_id: string;
  tenant_inventory_id: string;
  transit_location_id: string;
  in_transit_quantity: number;
  created_at: string;
  updated_at: string;
}
