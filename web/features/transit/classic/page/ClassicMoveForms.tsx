import type { ClassicTransitLocation } from '../../model/ClassicTransitLocation';
import { ClassicMoveCard } from './ClassicMoveCard';
import { LocationSelect } from './LocationSelect';
import type { useMoveForms } from './useMoveForms';

interface ClassicMoveFormsProps {
  locations: ClassicTransitLocation[];
  moves: ReturnType<typeof useMoveForms>;
}

export function ClassicMoveForms({ locations, moves }: ClassicMoveFormsProps) {
  const { returnForm, setReturnForm, betweenForm, setBetweenForm } = moves;
  return (
    <div className="grid gap-6 lg:grid-cols-2">
      <ClassicMoveCard
        title="Move to Inventory"
        hint="Return units from a transit location back to sellable inventory."
        form={returnForm}
        onChange={setReturnForm}
        moving={moves.returning}
        onMove={() => void moves.moveToInventory()}
      >
        <LocationSelect label="Source location" value={returnForm.sourceId} locations={locations} onChange={(sourceId) => setReturnForm({ ...returnForm, sourceId })} />
      </ClassicMoveCard>
      <ClassicMoveCard
        title="Move Between Locations"
        hint="Move units directly from one transit location to another."
        form={betweenForm}
        onChange={setBetweenForm}
        moving={moves.movingBetween}
        onMove={() => void moves.moveBetween()}
      >
        <LocationSelect label="Source location" value={betweenForm.sourceId} locations={locations} onChange={(sourceId) => setBetweenForm({ ...betweenForm, sourceId })} />
        <LocationSelect
          label="Destination location"
          value={betweenForm.destinationId}
          locations={locations}
          onChange={(destinationId) => setBetweenForm({ ...betweenForm, destinationId })}
        />
      </ClassicMoveCard>
    </div>
  );
}
