export interface TransitOverviewItem {
  product_id: string;
  product_name: string;
  in_transit_quantity: number;
}

/** What each location holds, in the location list's order. */
export interface TransitOverview {
  locations: Array<{ location_id: string; name: string; is_builtin: boolean; items: TransitOverviewItem[] }>;
}
