import type { CatalogSpec } from '../catalog/CatalogRecord';

const groupsOf = (specs: CatalogSpec[]) => {
  const groups = new Map<string, CatalogSpec[]>();
  for (const spec of specs) groups.set(spec.group, [...(groups.get(spec.group) ?? []), spec]);
  return [...groups];
};

export function CatalogSpecsTable({ specs }: { specs: CatalogSpec[] }) {
  if (specs.length === 0) return <p className="text-sm italic text-slate-500">No specifications</p>;
  return (
    <div className="flex flex-col gap-4">
      {groupsOf(specs).map(([group, rows]) => (
        <section key={group} aria-label={group}>
          <h3 className="mb-1 text-sm font-semibold text-slate-800">{group}</h3>
          <table className="w-full text-sm">
            <tbody>
              {rows.map((row, index) => (
                <tr key={`${row.name}-${index}`} className="border-t border-slate-100">
                  <th scope="row" className="w-1/2 py-1 pr-3 text-left font-normal text-slate-500">
                    {row.name}
                  </th>
                  <td className="py-1 text-slate-800">{row.value}</td>
                </tr>
              ))}
            </tbody>
          </table>
        </section>
      ))}
    </div>
  );
}
