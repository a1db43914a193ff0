/** A transit location in the shape the older screens read. */
export interface ClassicTransitLocation {
  location_id: string;
  name: string;
  is_builtin: boolean;
  created_at: string;
  updated_at: string;
}
