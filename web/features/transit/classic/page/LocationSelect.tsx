import type { ClassicTransitLocation } from '../../model/ClassicTransitLocation';
import { FIELD, FIELD_LABEL } from '../../../../core/classic/classicPageStyles';

interface LocationSelectProps {
  label: string;
  value: string;
  locations: ClassicTransitLocation[];
  onChange: (id: string) => void;
}

export function LocationSelect({ label, value, locations, onChange }: LocationSelectProps) {
  return (
    <label className={FIELD_LABEL}>
      {label}
      <select className={FIELD} value={value} onChange={(event) => onChange(event.target.value)}>
        <option value="">Select a location</option>
        {locations.map((location) => (
          <option key={location.location_id} value={location.location_id}>
            {location.name}
          </option>
        ))}
      </select>
    </label>
  );
}
