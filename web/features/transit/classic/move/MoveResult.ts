/** The last completed move, shown in the Units Moved to Transit dialog. */
export interface MoveResult {
  quantity: number;
  productName: string;
  productId: string;
  locationName: string;
  movementId?: string;
  createdAt?: string;
}
