import { useCrm } from '../data/useCrm';
import { CURRENT_OWNER_ID } from '../model/demoOwners';

export function OwnerSelect() {
  const { owners } = useCrm();
  return (
    <select name="ownerId" className="crm-select" defaultValue={CURRENT_OWNER_ID}>
      {owners.map((owner) => (
        <option key={owner.id} value={owner.id}>
          {owner.name}
        </option>
      ))}
    </select>
  );
}
