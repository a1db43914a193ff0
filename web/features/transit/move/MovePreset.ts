/** What a caller opens the move dialog with; every value optional. */
export interface MovePreset {
  productId?: string;
  source?: string;
  destination?: string;
}
