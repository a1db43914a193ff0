import { FOCUS_RING, PRIMARY_BUTTON, SECONDARY_BUTTON, SMALL_BUTTON } from '../../../../core/classic/classicButtons';
import type { ClassicTransitLocation } from '../../model/ClassicTransitLocation';
import { FIELD } from '../../../../core/classic/classicPageStyles';
import { TransitPanel } from './TransitPanel';
import type { useLocationActions } from './useLocationActions';

interface TransitLocationsPanelProps {
  locations: ClassicTransitLocation[];
  loading: boolean;
  actions: ReturnType<typeof useLocationActions>;
}

const NAME_LIMIT = 100;

export function TransitLocationsPanel({ locations, loading, actions }: TransitLocationsPanelProps) {
  return (
    <TransitPanel
      title="Transit Locations"
      hint="Create and manage the locations that hold in-transit units. The built-in Repair location cannot be renamed or deleted."
    >
      <form
        className="flex flex-wrap gap-3"
        onSubmit={(event) => {
          event.preventDefault();
          void actions.create();
        }}
      >
        <input
          className={`${FIELD} flex-1`}
          aria-label="New location name"
          placeholder="Example: Warehouse B"
          maxLength={NAME_LIMIT}
          value={actions.newName}
          onChange={(event) => actions.setNewName(event.target.value)}
        />
        <button type="submit" className={`${PRIMARY_BUTTON} ${FOCUS_RING}`} disabled={actions.creating}>
          {actions.creating ? 'Creating...' : 'Create Location'}
        </button>
      </form>
      {locations.length === 0 && !loading ? (
        <p className="text-sm text-slate-500">No transit locations yet.</p>
      ) : (
        <ul className="divide-y divide-slate-100 rounded-lg border border-slate-200">
          {locations.map((location) => (
            <li key={location.location_id} className="flex flex-wrap items-center gap-3 px-4 py-3">
              {actions.renamingId === location.location_id ? (
                <>
                  <input
                    className={`${FIELD} flex-1`}
                    aria-label={`Rename ${location.name}`}
                    maxLength={NAME_LIMIT}
                    value={actions.renameText}
                    onChange={(event) => actions.setRenameText(event.target.value)}
                  />
                  <button type="button" className={`${PRIMARY_BUTTON} ${FOCUS_RING}`} disabled={actions.renaming} onClick={() => void actions.saveRename()}>
                    {actions.renaming ? 'Saving...' : 'Save'}
                  </button>
                  <button type="button" className={`${SECONDARY_BUTTON} ${FOCUS_RING}`} onClick={actions.cancelRename}>
                    Cancel
                  </button>
                </>
              ) : (
                <>
                  <span className="flex-1 font-medium text-slate-800">
                    {location.name}
                    {location.is_builtin && <span className="ml-2 rounded-full bg-slate-100 px-2 py-0.5 text-xs font-semibold text-slate-600">Built-in</span>}
                  </span>
                  <button type="button" className={`${SMALL_BUTTON} ${FOCUS_RING}`} disabled={location.is_builtin} onClick={() => actions.startRename(location)}>
                    Edit
                  </button>
                  <button type="button" className={`${SMALL_BUTTON} ${FOCUS_RING}`} disabled={location.is_builtin} onClick={() => actions.askDelete(location)}>
                    Delete
                  </button>
                </>
              )}
            </li>
          ))}
        </ul>
      )}
    </TransitPanel>
  );
}
