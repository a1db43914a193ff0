import { ERROR_BOX, PRIMARY_BUTTON, SECONDARY_BUTTON } from '../../../../core/classic/classicButtons';
import { ClassicModal } from '../../../../core/classic/ClassicModal';
import type { MoveToTransitState } from './useMoveToTransit';

function locationOptions(move: MoveToTransitState) {
  if (move.loadingLocations) return <option value="">Loading locations...</option>;
  if (move.locations.length === 0) return <option value="">No transit locations available</option>;
  return move.locations.map((location) => (
    <option key={location.location_id} value={location.location_id}>
      {location.name}
    </option>
  ));
}

export function MoveToTransitDialog({ move }: { move: MoveToTransitState }) {
  const product = move.product;
  if (!product) return null;
  return (
    <ClassicModal
      title="Move to Transit"
      footer={
        <>
          <button type="button" className={SECONDARY_BUTTON} disabled={move.moving} onClick={move.closeMoveDialog}>
            Cancel
          </button>
          <button
            type="button"
            className={PRIMARY_BUTTON}
            disabled={move.moving || move.loadingLocations || move.locations.length === 0}
            onClick={() => void move.confirmMove()}
          >
            {move.moving ? 'Moving...' : 'Move to Transit'}
          </button>
        </>
      }
    >
      <h2 className="text-lg font-semibold text-slate-900">Move to Transit</h2>
      <p className="text-sm text-slate-600">
        {`Move units of "${product.name}" into a transit location. These units become unavailable for sale until returned.`}
      </p>
      <p className="text-sm font-medium text-slate-700">{`Available: ${product.quantity}`}</p>
      <div className="flex flex-col gap-1">
        <label htmlFor="transit-location" className="text-sm font-medium text-slate-700">
          Target Location
        </label>
        <select
          id="transit-location"
          value={move.locationId}
          disabled={move.loadingLocations || move.moving}
          onChange={(event) => move.setLocationId(event.target.value)}
          className="rounded-lg border border-slate-300 px-3 py-2 text-sm"
        >
          {locationOptions(move)}
        </select>
      </div>
      <div className="flex flex-col gap-1">
        <label htmlFor="transit-quantity" className="text-sm font-medium text-slate-700">
          Quantity
        </label>
        <input
          id="transit-quantity"
          type="number"
          min={1}
          step={1}
          max={product.quantity}
          placeholder="0"
          disabled={move.moving}
          value={move.quantity}
          onChange={(event) => move.setQuantity(event.target.value === '' ? '' : Number.parseInt(event.target.value, 10))}
          className="rounded-lg border border-slate-300 px-3 py-2 text-sm"
        />
      </div>
      {move.moveError && <div className={ERROR_BOX}>{move.moveError}</div>}
    </ClassicModal>
  );
}
