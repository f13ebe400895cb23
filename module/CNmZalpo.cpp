// The library unit of CNmZalpo.qhvn: its twelve entry points (CNmZalpo.map).
