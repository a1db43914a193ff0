import type { FieldErrors } from '../../../core/forms/fieldErrors';
import { formatUnits } from '../model/formatUnits';
import { transitText } from '../model/transitText';

export interface MoveValues {
  productId: string;
  source: string;
  destination: string;
  quantity: number | '';
  serials: readonly string[];
}

export interface MoveLimits {
  /** Units at the source for the chosen product. */
  available: number;
  /** The source as the user reads it. */
  sourceText: string;
}

/** The move dialog's field messages, in the order the fields appear. */
export function validateMove(values: MoveValues, limits: MoveLimits): FieldErrors {
  const errors: FieldErrors = {};
  if (!values.productId) errors.productId = transitText('validation.chooseProduct');
  if (!values.source) errors.source = transitText('validation.chooseSource');
  if (!values.destination) errors.destination = transitText('validation.chooseDestination');
  else if (values.destination === values.source) errors.destination = transitText('validation.sameEndpoint');
  if (!values.productId) return errors;
  const { quantity } = values;
  if (quantity === '' || !Number.isInteger(quantity) || quantity < 1) errors.quantity = transitText('validation.wholeQuantity');
  else if (quantity > limits.available)
    errors.quantity = transitText('validation.notEnough', { count: limits.available, units: formatUnits(limits.available), source: limits.sourceText });
  else if (values.serials.length > quantity)
    errors.serials = transitText('validation.tooManySerials', { count: values.serials.length, units: formatUnits(quantity) });
  return errors;
}
