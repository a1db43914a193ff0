import { exchangeDifference, priceDifferenceText } from './classicReturnRules';
import { FIELD, LABEL } from './classicStyles';
import type { ReturnIntake } from './useReturnIntake';
import { useReplacementSearch } from './useReplacementSearch';

/** The replacement searched in inventory, its quantity, and what the swap costs. */
export function ExchangeBox({ intake }: { intake: ReturnIntake }) {
  const { results, searching } = useReplacementSearch(intake.replacementText, true);
  const { line, replacement } = intake;
  const options = replacement && !results.some((product) => product.product_id === replacement.product_id) ? [replacement, ...results] : results;
  return (
    <fieldset className="grid gap-3 rounded-lg border border-amber-200 bg-amber-50 p-4">
      <legend className="px-1 text-sm font-semibold">Exchange Item</legend>
      <label className={LABEL}>
        Search Replacement Inventory
        <input
          className={FIELD}
          value={intake.replacementText}
          placeholder="Type 2+ characters (name, SKU, product ID)"
          onChange={(event) => intake.setReplacementText(event.target.value)}
        />
      </label>
      <p className="text-xs text-slate-600">{searching ? 'Searching inventory...' : 'Select a replacement item from the results below.'}</p>
      <label className={LABEL}>
        Replacement Item
        <select
          className={FIELD}
          value={replacement?.product_id ?? ''}
          onChange={(event) => intake.setReplacement(options.find((product) => product.product_id === event.target.value) ?? null)}
        >
          <option value="">Select an item...</option>
          {options.map((product) => (
            <option key={product.product_id} value={product.product_id}>
              {`${product.name} (${product.sku}) - Qty ${product.quantity}`}
            </option>
          ))}
        </select>
      </label>
      <label className={LABEL}>
        Replacement Quantity
        <input
          className={FIELD}
          type="number"
          min={1}
          value={intake.replacementQuantity}
          onChange={(event) => intake.setReplacementQuantity(Number(event.target.value))}
        />
      </label>
      {line && replacement && (
        <div className="text-sm">
          <p className="font-medium">{priceDifferenceText(exchangeDifference(replacement.price, intake.replacementQuantity, line.unit_price, intake.quantity))}</p>
          <p className="text-slate-600">No monetary returns.</p>
        </div>
      )}
    </fieldset>
  );
}
