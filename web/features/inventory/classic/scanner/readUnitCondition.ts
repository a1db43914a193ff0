import { withoutAbsent } from '../catalog/catalogValues';
import type { UnitCondition, WarehouseConditionKey } from './warehouseConditions';

export interface ConditionInputs {
  condition: '' | WarehouseConditionKey;
  quantity: string;
  price: string;
  bin: string;
  color: string;
  serial: string;
  notes: string;
}

export const EMPTY_CONDITION_INPUTS: ConditionInputs = { condition: '', quantity: '1', price: '', bin: '', color: '', serial: '', notes: '' };

const WHOLE = /^\s*\d+\s*$/;

/** The unit as typed, or the alerts of the condition and quantity; a price that is not a non-negative number is left out. */
export function readUnitCondition(inputs: ConditionInputs): { unit?: UnitCondition; errors: { condition?: string; quantity?: string } } {
  const errors: { condition?: string; quantity?: string } = {};
  if (!inputs.condition) errors.condition = 'Select a condition for this unit.';
  const quantity = Number(inputs.quantity);
  if (!WHOLE.test(inputs.quantity) || quantity < 1) errors.quantity = 'Enter a whole quantity of at least 1.';
  if (errors.condition || errors.quantity || !inputs.condition) return { errors };
  const price = inputs.price.trim() === '' ? Number.NaN : Number(inputs.price);
  const present = (text: string) => text.trim() || undefined;
  const unit: UnitCondition = {
    condition: inputs.condition,
    quantity,
    conditionNotes: present(inputs.notes),
    binLocation: present(inputs.bin),
    price: Number.isFinite(price) && price >= 0 ? price : undefined,
    serialNumber: present(inputs.serial),
    color: present(inputs.color),
  };
  return { unit: withoutAbsent(unit), errors };
}
