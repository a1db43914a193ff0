import { moveUnits } from './moveUnits';

export const transferBetweenLocations = (move: {
  product_id: string;
  source_location_id: string;
  destination_location_id: string;
  quantity: number;
  serials?: string[];
}) => moveUnits(move.product_id, move.source_location_id, move.destination_location_id, move.quantity, move.serials);
