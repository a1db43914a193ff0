/** One of the user's workspaces (tenants), as `GET /api/v1/workspaces` lists it. */
export interface Workspace {
  id: string;
  name: string;
  slug: string;
  /** "owner", "admin", "accountant", "staff" or "read_only". */
  role: string;
}
