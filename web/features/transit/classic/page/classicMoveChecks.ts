/** The typed quantity truncated towards zero, or null when it is not a whole count of at least 1. */
export function movableQuantity(typed: string): number | null {
  const quantity = Math.trunc(Number(typed));
  return typed.trim() !== '' && Number.isFinite(quantity) && quantity >= 1 ? quantity : null;
}

export interface ClassicMoveForm {
  productId: string;
  sourceId: string;
  quantity: string;
}

export interface ClassicBetweenForm extends ClassicMoveForm {
  destinationId: string;
}

const QUANTITY_PROBLEM = 'Enter a quantity of 1 or more.';

/** Why Move to Inventory cannot be sent, or null. */
export function returnProblem(form: ClassicMoveForm): string | null {
  if (!form.productId.trim()) return 'Enter a product ID.';
  if (!form.sourceId) return 'Select a source transit location.';
  return movableQuantity(form.quantity) === null ? QUANTITY_PROBLEM : null;
}

/** Why Move Between Locations cannot be sent, or null. */
export function betweenProblem(form: ClassicBetweenForm): string | null {
  if (!form.productId.trim()) return 'Enter a product ID.';
  if (!form.sourceId || !form.destinationId) return 'Select both a source and a destination location.';
  if (form.sourceId === form.destinationId) return 'Source and destination must be different locations.';
  return movableQuantity(form.quantity) === null ? QUANTITY_PROBLEM : null;
}
